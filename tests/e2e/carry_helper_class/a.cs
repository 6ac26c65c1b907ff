using System;

public delegate int Adjust(int price);

public class Shop {
    public int Price(int count) {
        return count * 10;
    }
}

public class Program {
    public static void Main() {
        Shop shop = new Shop();
        Console.WriteLine("price of 1: " + shop.Price(1));
        Console.WriteLine("price of 3: " + shop.Price(3));
    }
}
