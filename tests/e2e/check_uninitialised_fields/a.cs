using System;

public struct Point {
    public int X, Y;

    public Point(int x, int y) {
        X = x;
        Y = y;
    }

    public static readonly Point Origin = new Point(0, 0);

    public override string ToString() {
        return "(" + X + ", " + Y + ")";
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("origin " + Point.Origin);
    }
}
