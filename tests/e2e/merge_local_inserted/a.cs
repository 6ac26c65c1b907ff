// The mod declares a local between two others, which moves the second to
// the next place; the release changes the return, which uses the second. With
// --merge-bodies the method merges: it takes the mod's locals, and the
// release's return uses the second local at its new place.
using System;

public class Loot {
    public static string Roll(int seed) {
        int gold = seed * 3;
        string item = "rope";
        Console.WriteLine("gold " + gold);
        Console.WriteLine("item " + item);
        return item;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("rolled " + Loot.Roll(4));
    }
}
