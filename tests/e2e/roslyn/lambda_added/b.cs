using System;
using System.Collections.Generic;
using System.Linq;

public class Shop {
    public static List<int> Prices = new List<int> { 30, 10, 20, 45 };

    // The mod skips goods under 15.
    public static int Cheapest() {
        return Prices.Where(price => price >= 15).Min();
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("cheapest: " + Shop.Cheapest());
    }
}
