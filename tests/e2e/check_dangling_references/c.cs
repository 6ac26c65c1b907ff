using System;

public class Map {
    int id;
    int width;

    public Map(int width) {
        this.width = width;
        id = Ids.Next();
    }

    public int Width { get { return width; } }
    public int Id { get { return id; } }

    public T Clone<T>() where T : Map {
        return (T)new Map(width);
    }
}

public static class Ids {
    static int last;
    public static int Next() { return ++last; }
}

public class Program {
    public static void Main() {
        Map map = new Map(3);
        Console.WriteLine("map " + map.Id + ", width " + map.Width);
    }
}
