using System;
using System.Collections.Generic;

public class Player {
    public int Count(System.Collections.IEnumerable items) { int n = 0; foreach (object o in items) n++; return n; }
    public IEnumerable<int> Items(int k) { return new int[k]; }
    public IEnumerable<string> Items(string s) { yield return s; yield return s + s; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("count " + p.Count(p.Items(4)) + " " + p.Count(p.Items(0)));
        Console.WriteLine("count " + p.Count(p.Items("x")));
    }
}
