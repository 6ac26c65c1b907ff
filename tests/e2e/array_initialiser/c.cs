using System;
using System.Collections.Generic;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { return level * 2; }
    public int Heal(int hp) { int[] u = {1, 2, 4, 8, 16, 32, 64}; return u[hp]; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
