using System;

public delegate int Adjust(int price);

public class Shop {
    public int Price(int count) {
        return count * 10;
    }

    public int Tax(int price) {
        return price / 10;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("Shop 2.0");
        Shop shop = new Shop();
        Console.WriteLine("price of 1: " + shop.Price(1));
        Console.WriteLine("price of 3: " + shop.Price(3) + " (tax " + shop.Tax(shop.Price(3)) + ")");
    }
}
