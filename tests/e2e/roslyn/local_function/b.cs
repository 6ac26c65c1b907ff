using System;

public class Player {
    public int Level = 3;

    // The mod doubles the kill bonus above level 2, with a local function.
    public int Score(int kills) {
        return Bonus(kills) + Level;

        int Bonus(int count) {
            return Level > 2 ? count * 20 : count * 10;
        }
    }
}

public class Program {
    public static void Main() {
        Player player = new Player();
        Console.WriteLine("score: " + player.Score(4));
    }
}
