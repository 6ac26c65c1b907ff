// Changes of both sides with unchanged statements between them merge with
// --merge-bodies, and the grafted program runs as the mod applied to the
// next release's source: in Total the mod changes the constant in the loop
// while the release changes the first statement; in Save the mod changes
// the try block while the release appends a statement after the finally.
using System;

public class Game {
    public static int Total(int rounds) {
        int sum = 1;
        for (int i = 0; i < rounds; i++) {
            sum += 2;
        }
        return sum;
    }

    public static void Save(string name) {
        try {
            Console.WriteLine("saving " + name);
        } finally {
            Console.WriteLine("closed");
        }
        Console.WriteLine("saved");
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("total " + Game.Total(3));
        Game.Save("slot1");
    }
}
