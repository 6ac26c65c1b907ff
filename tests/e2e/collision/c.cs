// The mod and the next release both change Fee: the release's Fee stays, the
// mod's goes to the reject file. The mod's change of Name is applied.
using System;

public class Shop
{
    public static string Name()
    {
        return "corner shop";
    }

    public static int Fee(int amount)
    {
        return amount * 3 - 27;
    }

    public static void Main()
    {
        Console.WriteLine(Name());
        Console.WriteLine("fee " + Fee(10));
    }
}
