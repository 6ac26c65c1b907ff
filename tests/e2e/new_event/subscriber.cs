// Compiled against the grafted assembly: it must find the mod's event.
using System;

public static class Subscriber
{
    public static void Main()
    {
        Game game = new Game();
        game.Started += delegate { Console.WriteLine("subscriber heard Started"); };
        game.Play();
        Console.WriteLine("subscriber sees score " + game.Score());
    }
}
