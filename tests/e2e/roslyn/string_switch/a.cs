using System;

public class Items {
    public static int Weight(string item) {
        switch (item) {
            case "sword": return 8;
            case "shield": return 12;
            case "bow": return 4;
            case "arrow": return 1;
            case "potion": return 2;
            case "helmet": return 6;
            case "boots": return 3;
            default: return 0;
        }
    }
}

public class Program {
    public static void Main() {
        foreach (string item in new[] { "sword", "boots", "lantern", "rope" })
            Console.WriteLine(item + ": " + Items.Weight(item));
    }
}
