using System;
using System.Collections.Generic;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { int[] t = {3, 5, 7, 9, 11, 13}; return t[level]; }
    public int Heal(int hp) { return hp; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
