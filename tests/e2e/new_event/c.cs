// The next release doubles the score.
using System;

public class Game
{
    private int score;

    public int Score()
    {
        return score * 2;
    }

    public void Play()
    {
        score += 10;
    }

    public static void Main()
    {
        Game game = new Game();
        game.Play();
        Console.WriteLine("score " + game.Score());
    }
}
