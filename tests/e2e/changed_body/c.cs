// The mod halves Price; the next release changes Greeting. Both show.
using System;

public class Shop
{
    public static string Greeting()
    {
        return "Welcome to the new shop";
    }

    public static int Price(int amount)
    {
        return amount * 10;
    }

    public static void Main()
    {
        Console.WriteLine(Greeting());
        Console.WriteLine("3 items cost " + Price(3));
    }
}
