using System;

public class Experience {
    static readonly int[] Thresholds = { 0, 50, 120, 250, 450, 700, 1000, 1400 };

    public static int MaxLevel() {
        return Thresholds.Length;
    }

    public static int LevelFor(int points) {
        int level = 0;
        while (level + 1 < Thresholds.Length && Thresholds[level + 1] <= points) level++;
        return level + 1;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("levels: " + Experience.MaxLevel());
        foreach (int points in new[] { 50, 300, 1500 })
            Console.WriteLine(points + " points: level " + Experience.LevelFor(points));
    }
}
