// The mod adds a printed line at the start of Report and an entry to the
// list that the static constructor fills; the release changes the last line
// of Report and adds an entry of its own at the end of the list. The
// initialiser adds each entry to the new list on the stack, and each such
// addition counts as a statement of its own. With --merge-bodies both
// methods merge, and a second run over the output finds the mod's changes
// there and writes the same output: no line printed twice, no entry added
// twice.
using System;
using System.Collections.Generic;

public class Shop {
    static List<string> items = new List<string> {
        "sword 10",
        "shield 5",
        "bow 7",
        "axe 9",
    };

    public static void Report() {
        Console.WriteLine("items " + items.Count);
        for (int i = 0; i < items.Count; i++)
            Console.WriteLine(items[i]);
        Console.WriteLine("done, " + items.Count + " items");
    }
}

public class Program {
    public static void Main() {
        Shop.Report();
    }
}
