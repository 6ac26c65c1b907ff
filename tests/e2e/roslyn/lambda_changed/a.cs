using System;
using System.Linq;

public class Shop {
    public static int[] Prices = { 30, 10, 20, 45 };

    public static int Expensive() {
        return Prices.Count(price => price > 25);
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("expensive: " + Shop.Expensive());
    }
}
