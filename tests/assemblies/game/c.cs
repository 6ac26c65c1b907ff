// Release 1.1: a new version line, gold counted double.
using System;

public class Player {
    public int @null = 3;
    public static string @cil() { return "cil"; }

    public int Health() { return 100; }
    public string Greeting() { return "Quit? Say \"yes\" or \"no\"; saves in C:\\games\\save\\?"; }
    public string Motto() { return "Grüße, Spieler — ça va? 日本"; }
}

public static class Program {
    static string Describe(object value) {
        if (value is decimal) return "gold: " + ((decimal)value * 2m);
        return "nothing";
    }

    public static void Main() {
        var player = new Player();
        Console.WriteLine("Game 1.1");
        Console.WriteLine(player.Health());
        Console.WriteLine(player.Greeting());
        Console.WriteLine(player.Motto());
        Console.WriteLine(Describe(1.5m) + " " + player.@null + " " + Player.@cil());
    }
}
