using System;

public class Player {
    public int Level = 3;

    public int Score(int kills) {
        return Bonus(kills) + Level;

        int Bonus(int count) {
            return Level > 2 ? count * 20 : count * 10;
        }
    }

    public string Rank() {
        return Level > 2 ? "veteran" : "rookie";
    }
}

public class Program {
    public static void Main() {
        Player player = new Player();
        Console.WriteLine("Game 2.0");
        Console.WriteLine("score: " + player.Score(4) + " (" + player.Rank() + ")");
    }
}
