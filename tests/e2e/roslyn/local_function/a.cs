using System;

public class Player {
    public int Level = 3;

    public int Score(int kills) {
        return kills * 10 + Level;
    }
}

public class Program {
    public static void Main() {
        Player player = new Player();
        Console.WriteLine("score: " + player.Score(4));
    }
}
