using System;
using System.Collections.Generic;

public class Player {
    public int Count(System.Collections.IEnumerable items) { int n = 0; foreach (object o in items) n++; return n; }
    public IEnumerable<int> Items(int k) { for (int i = 0; i <= k; i++) yield return i; }
    public IEnumerable<string> Items(string s) { return new string[] { s }; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("count " + p.Count(p.Items(4)) + " " + p.Count(p.Items(0)));
        Console.WriteLine("count " + p.Count(p.Items("x")));
    }
}
