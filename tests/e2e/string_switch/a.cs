using System;
using System.Collections.Generic;

public delegate int IntOp(int x);

public class Player {
    public int Kind(string s) { return s.Length; }
    public int Rank(string r) { return 0; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("kind " + p.Kind("bow") + " " + p.Kind("club"));
        Console.WriteLine("rank " + p.Rank("major"));
    }
}
