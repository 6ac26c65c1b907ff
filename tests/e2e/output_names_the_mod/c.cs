// The modder names the mod's own listing as the output by mistake
// (after_graft.sh): the run is refused before anything is read or written,
// and all three listings stay as they were. Named properly, the output gets
// the mod's prices and the release's greeting.
using System;
using System.Collections.Generic;

public class Shop
{
    private static readonly Dictionary<string, int> prices = new Dictionary<string, int>
    {
        { "sword", 30 },
        { "bow", 20 },
    };

    public static void Main()
    {
        Console.WriteLine("welcome to release 2");
        Console.WriteLine("sword costs " + prices["sword"]);
    }
}
