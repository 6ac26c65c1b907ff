using System;

public class Player {
    public int Level = 3;

    public int Score(int kills) {
        return kills * 10 + Level;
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
