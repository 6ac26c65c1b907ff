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

    public Map Clone() {
        return new Map(width);
    }
}

public class Program {
    public static void Main() {
        Map map = new Map(3);
        Console.WriteLine("map " + map.Id + ", width " + map.Width);
    }
}
