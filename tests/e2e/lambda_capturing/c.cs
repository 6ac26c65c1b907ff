using System;
using System.Collections.Generic;

public class Player {
    public int Score(int k) { return k; }
    public string Score(string s) { Func<string, string> g = t => t + s; return g("<"); }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("score " + p.Score(3));
        Console.WriteLine("score " + p.Score(">"));
    }
}
