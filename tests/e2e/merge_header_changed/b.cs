// The mod changes the body of Map.Initialize; the next release changes only
// its header (an interface method made overridable: "virtual final" becomes
// "virtual") and overrides it in a new class. With --merge-bodies the grafted
// program runs the mod's body under the release's header.
using System;

public interface IMap {
    void Initialize();
}

public class Map : IMap {
    public int Width;

    public void Initialize() {
        Width = 64;
        Console.WriteLine("modded map");
        Console.WriteLine("map " + Width);
    }
}

public class Program {
    public static void Main() {
        IMap map = new Map();
        map.Initialize();
    }
}
