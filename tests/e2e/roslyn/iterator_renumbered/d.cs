using System;
using System.Collections.Generic;

public class Level {
    // A method before the iterator: its state machine class is renumbered
    // from '<Waves>d__0' to '<Waves>d__1'.
    public string Title() {
        return "The Keep";
    }

    public IEnumerable<int> Waves() {
        yield return 5;
        yield return 10;
        yield return 1;
    }
}

public class Program {
    public static void Main() {
        Level level = new Level();
        Console.WriteLine("Level: " + level.Title());
        foreach (int enemies in level.Waves())
            Console.WriteLine("wave of " + enemies);
    }
}
