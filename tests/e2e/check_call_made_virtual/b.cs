// The mod adds Map.Wipe, which calls Initialize on the map itself. Here
// Initialize implements an interface and is not virtual otherwise, so the
// compiler calls it directly; the release makes it virtual so that a game's
// map can override it, and its own maps are such maps. The mod's direct
// call passes over the override: the check names it.
using System;

public interface IMap {
    void Initialize(int width, int height);
}

public class Map : IMap {
    public int Width = 3, Height = 2;
    public string Cells = "";

    public void Initialize(int width, int height) {
        Cells = new string('.', width * height);
    }

    public void Wipe() {
        Initialize(Width, Height);
    }
}

public static class Maps {
    public static Map Create() { return new Map(); }
}

public class Program {
    public static void Main() {
        Map map = Maps.Create();
        map.Initialize(map.Width, map.Height);
        Console.WriteLine("cells " + map.Cells);
        map.Wipe();
        Console.WriteLine("wiped " + map.Cells);
    }
}
