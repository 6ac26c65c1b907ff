using System;

public delegate int Adjust(int price);

public class Shop {
    // The mod gives a discount on larger orders and rounds the price down
    // to a multiple of 5.
    public int Price(int count) {
        int discount = Discount.For(count);
        Adjust apply = price => price - discount;
        Adjust round = price => price / 5 * 5;
        return round(apply(count * 10));
    }
}

public static class Discount {
    public static int For(int count) {
        return count >= 3 ? 7 : 0;
    }
}

public class Program {
    public static void Main() {
        Shop shop = new Shop();
        Console.WriteLine("price of 1: " + shop.Price(1));
        Console.WriteLine("price of 3: " + shop.Price(3));
    }
}
