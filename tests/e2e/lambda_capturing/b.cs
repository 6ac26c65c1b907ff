using System;
using System.Collections.Generic;

public class Player {
    public int Score(int k) { Func<int, int> f = x => x * k; return f(k + 1); }
    public string Score(string s) { return s; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("score " + p.Score(3));
        Console.WriteLine("score " + p.Score(">"));
    }
}
