// The mod: an event Started, raised by Play, with a handler from Main.
using System;

public class Game
{
    private int score;

    public event EventHandler Started;

    public int Score()
    {
        return score;
    }

    public void Play()
    {
        if (Started != null) Started(this, EventArgs.Empty);
        score += 10;
    }

    public static void Main()
    {
        Game game = new Game();
        game.Started += delegate { Console.WriteLine("started"); };
        game.Play();
        Console.WriteLine("score " + game.Score());
    }
}
