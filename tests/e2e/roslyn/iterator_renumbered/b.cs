using System;
using System.Collections.Generic;

public class Level {
    // The mod adds a boss wave.
    public IEnumerable<int> Waves() {
        yield return 5;
        yield return 10;
        yield return 1;
    }
}

public class Program {
    public static void Main() {
        foreach (int enemies in new Level().Waves())
            Console.WriteLine("wave of " + enemies);
    }
}
