using System;
using System.Collections.Generic;
using System.Linq;

public class Shop {
    public static List<int> Prices = new List<int> { 30, 10, 20, 45 };

    public static int Cheapest() {
        return Prices.Min();
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("cheapest: " + Shop.Cheapest());
    }
}
