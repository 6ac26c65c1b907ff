using System;

namespace System.Runtime.CompilerServices {
    // The marker type of init setters, missing from this base library.
    internal static class IsExternalInit { }
}

public record Item(string Name, int Price) {
    public int Stock { get; init; } = 1;
}

public class Shop {
    public static string Motto() {
        return "everything must go";
    }

    public static Item OnSale(Item item) {
        return item with { Price = item.Price / 2, Stock = item.Stock + 2 };
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("Shop 2.0: " + Shop.Motto());
        Item sword = new Item("sword", 40) { Stock = 3 };
        Console.WriteLine(sword);
        Console.WriteLine(Shop.OnSale(sword));
        Console.WriteLine(sword == new Item("sword", 40) { Stock = 3 });
    }
}
