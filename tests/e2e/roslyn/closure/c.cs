using System;
using System.Collections.Generic;
using System.Linq;

public class Shop {
    public static List<int> Prices = new List<int> { 30, 10, 20, 45 };

    public static string Name() {
        return "corner shop";
    }

    public static int Affordable(int budget) {
        int count = 0;
        foreach (int price in Prices)
            if (price <= budget) count++;
        return count;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("Shop 2.0: " + Shop.Name());
        Console.WriteLine("affordable with 25: " + Shop.Affordable(25));
    }
}
