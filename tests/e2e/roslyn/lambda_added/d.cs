using System;
using System.Collections.Generic;
using System.Linq;

public class Shop {
    public static List<int> Prices = new List<int> { 30, 10, 20, 45 };

    public static int Cheapest() {
        return Prices.Where(price => price >= 15).Min();
    }

    // The new release's own lambda: its '<>c' class has the mod's name.
    public static int Discounted() {
        return Prices.Select(price => price * 9 / 10).Sum();
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("Shop 2.0");
        Console.WriteLine("cheapest: " + Shop.Cheapest());
        Console.WriteLine("discounted: " + Shop.Discounted());
    }
}
