// The next release removes Bonus (which the mod changed) and Legacy (which it
// did not); the mod's change of Price is applied.
using System;

public class Shop
{
    public static int Price()
    {
        return 8;
    }

    public static int Bonus()
    {
        return 2;
    }

    public static string Legacy()
    {
        return "old";
    }

    public static void Main()
    {
        Console.WriteLine("price " + Price());
    }
}
