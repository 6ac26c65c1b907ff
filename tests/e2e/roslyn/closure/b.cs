using System;
using System.Collections.Generic;
using System.Linq;

public class Shop {
    public static List<int> Prices = new List<int> { 30, 10, 20, 45 };

    // The mod adds a bonus to the budget; the lambda captures both.
    public static int Affordable(int budget) {
        int bonus = budget / 5;
        return Prices.Count(price => price <= budget + bonus);
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("affordable with 25: " + Shop.Affordable(25));
    }
}
