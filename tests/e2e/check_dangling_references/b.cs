using System;

public class Map {
    static int nextId = 1;
    int id;
    int width;

    public Map(int width) {
        this.width = width;
        id = nextId++;
    }

    public int Width { get { return width; } }
    public int Id { get { return id; } }

    // The mod: a copy of the map as it is now, and the id the next map gets.
    public Map Snapshot { get { return Clone(); } }
    public static int NextId { get { return nextId; } }

    public Map Clone() {
        return new Map(width);
    }
}

public class Program {
    public static void Main() {
        Map map = new Map(3);
        Console.WriteLine("map " + map.Id + ", width " + map.Width);
        Map copy = map.Snapshot;
        Console.WriteLine("snapshot " + copy.Id + ", width " + copy.Width + ", next id " + Map.NextId);
    }
}
