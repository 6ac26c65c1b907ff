using System;

public class Experience {
    static readonly int[] Thresholds = { 0, 100, 250, 500, 900, 1400, 2000, 2700 };

    public static int LevelFor(int points) {
        int level = 0;
        while (level + 1 < Thresholds.Length && Thresholds[level + 1] <= points) level++;
        return level + 1;
    }
}

public class Program {
    public static void Main() {
        foreach (int points in new[] { 50, 300, 1500 })
            Console.WriteLine(points + " points: level " + Experience.LevelFor(points));
    }
}
