// The mod of release 1.0 (a.cs): more health, another motto with `?` and
// a backslash.
using System;

public class Player {
    public int @null = 3;
    public static string @cil() { return "cil"; }

    public int Health() { return 250; }
    public string Greeting() { return "Quit? Say \"yes\" or \"no\"; saves in C:\\games\\save\\?"; }
    public string Motto() { return "Grüße, Held — ça va?? 日本 \\?"; }
}

public static class Program {
    static string Describe(object value) {
        if (value is decimal) return "gold " + ((decimal)value + 0.25m);
        return "nothing";
    }

    public static void Main() {
        var player = new Player();
        Console.WriteLine("Game 1.0");
        Console.WriteLine(player.Health());
        Console.WriteLine(player.Greeting());
        Console.WriteLine(player.Motto());
        Console.WriteLine(Describe(1.5m) + " " + player.@null + " " + Player.@cil());
    }
}
