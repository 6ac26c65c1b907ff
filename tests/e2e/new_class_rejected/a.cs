// The mod adds the class Bonus and calls it from Main; the next release has
// no such class. Bonus is rejected whole; pasted from the reject file into
// the output, it makes the grafted program complete.
using System;

public class Shop
{
    public static int Price()
    {
        return 10;
    }

    public static void Main()
    {
        Console.WriteLine("price " + Price());
    }
}
