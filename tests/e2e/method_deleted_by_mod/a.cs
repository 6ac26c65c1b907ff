// The mod deletes the unused method Legacy and changes Price; the next
// release still has Legacy, which the log names.
using System;

public class Shop
{
    public static int Price()
    {
        return 10;
    }

    public static int Legacy()
    {
        return 1;
    }

    public static void Main()
    {
        Console.WriteLine("price " + Price());
    }
}
