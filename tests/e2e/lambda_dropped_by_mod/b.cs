using System;

public delegate int IntOp(int x);

public class Player {
    // The mod computes the damage without the lambda the release had.
    public int Damage(int level) { return level * 10; }
    public int Heal(int hp) { return hp; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
