using System;
using System.Linq;

public class Shop {
    public static int[] Prices = { 30, 10, 20, 45 };

    public static int Expensive() {
        return Prices.Count(price => price > 15);
    }

    public static int Total() {
        return Prices.Sum();
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("Shop 2.0");
        Console.WriteLine("expensive: " + Shop.Expensive());
        Console.WriteLine("total: " + Shop.Total());
    }
}
