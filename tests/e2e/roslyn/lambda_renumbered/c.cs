using System;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { return level * 2; }
    // The release's new method comes before Heal: its lambda takes the names
    // that Heal's had in the original ('<>9__1_0'), and Heal's move on.
    public int Attack(int power) { IntOp a = x => x - 1; return a(power); }
    public int Heal(int hp) { IntOp g = x => x + 1; return g(hp); }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("attack " + p.Attack(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
