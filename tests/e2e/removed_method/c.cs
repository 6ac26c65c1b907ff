// The next release removes Bonus (which the mod changed) and Legacy (which it
// did not); the mod's change of Price is applied.
using System;

public class Shop
{
    public static int Price()
    {
        return 10;
    }

    public static void Main()
    {
        Console.WriteLine("release 2");
        Console.WriteLine("price " + Price());
    }
}
