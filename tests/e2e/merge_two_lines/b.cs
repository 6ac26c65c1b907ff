// In Damage the mod changes one line and the next release another, a few
// instructions later: with --merge-bodies both changes are in the grafted
// program. In Heal their changes touch (the constant and the operation right
// after it): a collision with the option too, and the release's Heal runs.
using System;

public class Combat {
    public static int Damage(int level, int armor) {
        int hit = level * 5;
        int taken = hit - armor;
        return taken < 0 ? 0 : taken;
    }

    public static int Heal(int health) {
        return health + 4;
    }
}

public class Program {
    public static void Main() {
        for (int level = 1; level <= 9; level += 4)
            Console.WriteLine("damage " + level + ": " + Combat.Damage(level, 6));
        Console.WriteLine("heal " + Combat.Heal(10));
    }
}
