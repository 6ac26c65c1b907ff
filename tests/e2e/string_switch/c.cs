using System;
using System.Collections.Generic;

public delegate int IntOp(int x);

public class Player {
    public int Kind(string s) { return s.Length; }
    public int Rank(string r) { switch (r) { case "private": return 0; case "corporal": return 1; case "sergeant": return 2; case "lieutenant": return 3; case "captain": return 4; case "major": return 5; case "colonel": return 6; case "general": return 7; default: return -1; } }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("kind " + p.Kind("bow") + " " + p.Kind("club"));
        Console.WriteLine("rank " + p.Rank("major"));
    }
}
