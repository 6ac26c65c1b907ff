using System;

public struct Point {
    public int X, Y;

    public Point(int x, int y) {
        X = x;
        Y = y;
    }

    public static readonly Point Origin = new Point(0, 0);
    // The mod: unit vectors.
    public static readonly Point UnitX = new Point(1, 0);
    public static readonly Point UnitY = new Point(0, 1);

    public override string ToString() {
        return "(" + X + ", " + Y + ")";
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("origin " + Point.Origin);
        Console.WriteLine("unit x " + Point.UnitX + ", unit y " + Point.UnitY);
    }
}
