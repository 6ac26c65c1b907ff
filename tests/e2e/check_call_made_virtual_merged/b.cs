// The mod makes Reset initialise the map again, a direct call of Initialize,
// which implements an interface and is not virtual otherwise; the release
// changes another line of Reset and makes Initialize virtual, overridden by
// its own maps. With --merge-bodies the two changes of Reset are merged, and
// the check names the mod's direct call in the merged body.
using System;

public interface IMap {
    void Initialize(int width, int height);
}

public class Map : IMap {
    public int Width = 3, Height = 2;
    public string Cells = "";
    public int Resets;

    public void Initialize(int width, int height) {
        Cells = new string('.', width * height);
    }

    public void Reset() {
        Resets = Resets + 1;
        Console.WriteLine("reset");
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
        map.Cells = "x";
        map.Reset();
        Console.WriteLine("cells " + map.Cells + ", resets " + map.Resets);
    }
}
