using System;
using System.Linq;

public class Shop {
    public static int[] Prices = { 30, 10, 20, 45 };

    // The mod counts cheaper goods as expensive.
    public static int Expensive() {
        return Prices.Count(price => price > 15);
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("expensive: " + Shop.Expensive());
    }
}
