// The mod halves Price; the next release changes Greeting. Both show. The
// long texts come out of the disassembler split over two lines.
using System;

public class Shop
{
    public static string Greeting()
    {
        return "Welcome";
    }

    public static int Price(int amount)
    {
        return amount * 10 / 2;
    }

    public static void Main()
    {
        Console.WriteLine(Greeting());
        Console.WriteLine("This shop sells everything that a traveller needs on the road");
        Console.WriteLine("3 items cost " + Price(3));
    }
}
